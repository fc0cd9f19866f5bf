// Export and import in a browser, which has no files to name: an export is a download, an import a file
// the grown-up picks in the browser's own dialog.
#pragma once

#include <memory>

#include "progress/transfer.h"

namespace web {

std::unique_ptr<progress::Transfer> makeBrowserTransfer();

}  // namespace web
