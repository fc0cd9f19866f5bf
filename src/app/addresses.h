// The names and addresses the game is built with: the host activity it calls and the pages it opens.
#pragma once

// The host activity class that owns the static methods of the activity bridge, slash-separated as the Java
// bridge looks classes up.
inline constexpr const char* AppActivityClassName = "org/plumvale/app/AppActivity";

// The app's store page: the main menu's store button, the bridge's more-games call and the shared link.
inline constexpr const char* kStorePageAddress = "https://plumvale.org/app";
// The about page.
inline constexpr const char* kAboutPageAddress = "https://plumvale.org/about.html";
