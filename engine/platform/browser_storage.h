// The files a browser keeps for a page: folders of the page's memory file system mirrored in its IndexedDB.
//
// The page mounts and loads them before the program starts; after each change, saveBrowserStorage() writes
// the changes back, all in one IndexedDB transaction, so that what is kept is the whole old state or the
// whole new one (a tab closed during a save keeps the old). Saves never overlap: one asked for while another
// runs follows it. Outside a browser there is nothing to save and the call does nothing.
#pragma once

namespace engine {

void saveBrowserStorage();

}  // namespace engine
