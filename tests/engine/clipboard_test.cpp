// The clipboard keeps the text it was given while the window's video subsystem runs.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/platform/clipboard.h"
#include "tests/support/gl_context.h"

namespace {

TEST(Clipboard, GivesBackTheTextPutOnIt) {
  engine::test::ensureGlContext();
  engine::takeWarnings();
  for (const std::string text : {"https://plumvale.org/app", "Äpfel und Bären", ""}) {
    EXPECT_TRUE(engine::setClipboardText(text));
    EXPECT_EQ(engine::clipboardText(), text);
  }
  EXPECT_TRUE(engine::takeWarnings().empty());
}

}  // namespace
