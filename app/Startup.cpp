#include "app/Startup.h"

#include "app/Backends.h"
#include "app/ContentLocator.h"
#include "platform/Backend.h"
#include "platform/FrameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/desktop/UserFolders.h"
#include "platform/storage/ResourceStore.h"
#include "services/HouseAds.h"
#include "services/NoAds.h"

namespace fs = std::filesystem;

fs::path ContentFolder(const AppOptions& options) {
    if (!options.content.empty())
        return options.content;
    return ContentLocator::ForThisProcess().Find();
}

// The first screen's renderings at the default window size: beside the content when a tree
// holds them, else in a development build's own folder, else where the package's installation
// made them (its postinst, packaging/). A rendering whose picture has changed since has another
// key, so stale ones are never drawn.
namespace {
fs::path ShippedPictures(const fs::path& content) {
    fs::path beside = content / ".." / "pictures";
    std::error_code error;
    if (fs::is_directory(beside, error))
        return beside;
#ifdef SAGUARO_BUILD_PICTURES_DIR
    return SAGUARO_BUILD_PICTURES_DIR;
#elif defined(SAGUARO_INSTALLED_PICTURES_DIR)
    return SAGUARO_INSTALLED_PICTURES_DIR;
#else
    return beside;
#endif
}
} // namespace

std::unique_ptr<platform::Backend> CreateBackend(const AppOptions& options,
                                                 platform::Engine& engine) {
    BackendFolders folders;
    folders.content = ContentFolder(options);
    folders.data =
        options.dataDir.empty() ? platform::desktop::DefaultDataFolder() : options.dataDir;
    folders.pictureCache = platform::desktop::PictureCacheFolder(options.dataDir);
    folders.pictureCacheBound = platform::desktop::PictureCacheBound();
    folders.shippedPictures = ShippedPictures(folders.content);
    std::unique_ptr<platform::Backend> backend = MakeBackend(options, folders);
    backend->Install(engine.GetFacilities());
    // A picture missing from the content costs the player only itself: a chequered stand-in
    // shows and the log names it once.
    engine.GetFacilities().GetResources().SetMissingPictures(platform::MissingPicture::Placeholder);
    // No advertising network exists here: house adverts stand in for one (docs/adverts.md).
    if (options.ads == "house")
        engine.GetFacilities().SetAds(std::make_unique<HouseAds>(engine));
    else
        engine.GetFacilities().SetAds(std::make_unique<NoAds>());
    // Without --seed every start plays out differently: the spray, the delays, the boards.
    platform::Random::Seed(options.seed ? *options.seed : platform::Random::SystemSeed());
    return backend;
}

void RunFrameLoop(platform::Engine& engine, platform::Backend& backend,
                  std::chrono::steady_clock::time_point started) {
    // In the browser Run leaves this function by unwinding it without destructors, and this
    // frame's stack is reused: the loop the page keeps calling must not live here.
    const auto loop = std::make_unique<platform::FrameLoop>(engine, backend);
    loop->Run([started] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        platform::Log::Info("First frame shown " + std::to_string(ms.count()) + " ms after start");
    });
}
