// Reference counting with an end-of-frame release pool: the ownership model of every engine object.
//
// An object starts with one reference. `make<T>(args...)` constructs, calls `init(args...)` and hands the
// creation reference to the release pool, which drops it when the frame ends: whoever wants to keep the
// object (a parent node, a cache) retains it before then. Game code never calls new or delete.
//   auto* sprite = engine::make<engine::Sprite>("ball.png");  // held by the pool until the frame ends
//   layer->addChild(sprite);                                    // now held by its parent
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++references_; }
  // Drops one reference; the last one deletes the object.
  void release();
  // Hands one reference to the release pool, which drops it at the end of the frame.
  Ref* autorelease();
  unsigned referenceCount() const { return references_; }

 protected:
  Ref() = default;
  virtual ~Ref() = default;

 private:
  unsigned references_ = 1;
};

// Holds the references handed over by autorelease until drain() drops them, once per frame.
class ReleasePool final {
 public:
  static ReleasePool& instance();
  void add(Ref* object) { objects_.push_back(object); }
  void drain();
  bool contains(const Ref* object) const;
  // How many references the pool holds: a mark for drainFrom.
  size_t size() const { return objects_.size(); }
  // Drops the references handed over since size() gave `mark`, for work done between frames that must not
  // keep what it made until the next frame ends.
  void drainFrom(size_t mark);

 private:
  std::vector<Ref*> objects_;
};

// Constructs a T, runs its init with the arguments and autoreleases it; nullptr when init fails.
template <class T, class... Args>
T* make(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

// An owning pointer for engine internals: retains what it holds, releases it when reset or destroyed.
template <class T>
class RefPtr final {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) {  // NOLINT: implicit by design, like a raw pointer
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~RefPtr() {
    if (object_) object_->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { *this = RefPtr(); }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
