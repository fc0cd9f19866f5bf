// Reference counting and the release pool.
#include "engine/base/ref.h"

#include <algorithm>

namespace engine {

void Ref::release() {
  if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
  ReleasePool::instance().add(this);
  return this;
}

ReleasePool& ReleasePool::instance() {
  static ReleasePool pool;
  return pool;
}

void ReleasePool::drain() {
  // Releasing may autorelease more objects (a destructor handing something over); drain until empty.
  while (!objects_.empty()) {
    std::vector<Ref*> batch = std::exchange(objects_, {});
    for (Ref* object : batch) object->release();
  }
}

void ReleasePool::drainFrom(size_t mark) {
  while (objects_.size() > mark) {
    std::vector<Ref*> batch(objects_.begin() + static_cast<std::ptrdiff_t>(mark), objects_.end());
    objects_.resize(mark);
    for (Ref* object : batch) object->release();
  }
}

bool ReleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
