#pragma once
// Opens the privacy policy outside the game. The policy itself ships with the game and shows
// in a popup (the scene's privacy button); this is its extra: in the browser build, the page
// of the game's own site that holds it (privacy.html, made from docs/privacy.md); on a
// desktop, the installed copy of docs/privacy.md, opened with the system's viewer.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <filesystem>
#include <string>

class OpenPP : public platform::Component {
public:
    using FileEvent = platform::Event<const std::string&>;

    // Set in the scene: the site's page of the policy.
    std::string m_sitePage = "privacy.html";
    // Raised with the file's path when it could not be opened (or is not where it should be),
    // so the player can be told where to find it.
    FileEvent OnFileOpenFailed;

    void OPP();
    // The copy of the policy beside the content: installed, <data>/saguaro/privacy.md beside
    // <data>/saguaro/content; in a source tree, docs/privacy.md. The installed place when
    // neither exists.
    std::filesystem::path PolicyFile() const;
};
