/*
 * The site's page is tried first, and the local copy of the policy only when that does not open.
 * OnFileOpenFailed is raised only after both have failed.
 */
#include "services/OpenPP.h"

#include "platform/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/ResourceStore.h"

namespace fs = std::filesystem;

fs::path OpenPP::PolicyFile() const {
    fs::path content = fs::absolute(GetEngine().GetFacilities().GetResources().Root());
    content = content.lexically_normal();
    // A trailing slash leaves an empty last part: the parent of "/g/content/" is "/g/content", and
    // only the next step reaches "/g".
    if (!content.has_filename()) // "content/"
        content = content.parent_path();
    const fs::path beside = content.parent_path();
    const fs::path installed = beside / "privacy.md";
    for (const fs::path& file : {installed, beside / "docs" / "privacy.md"}) {
        // With an error code, an unreadable path counts as absent instead of throwing.
        std::error_code error;
        if (fs::is_regular_file(file, error))
            return file;
    }
    return installed;
}

void OpenPP::OPP() {
    platform::Device& device = GetEngine().GetFacilities().GetDevice();
    if (device.OpenSitePage(m_sitePage))
        return;
    const std::string file = PolicyFile().string();
    if (!device.OpenFile(file)) {
        platform::Log::Warning("Could not open the privacy policy's file " + file);
        OnFileOpenFailed.Invoke(file);
    }
}
