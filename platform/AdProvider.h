#pragma once
// The advertising SDK as the game sees it: two questions, nothing waited for.
namespace platform {

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual bool IsLoaded() const = 0;
    // Returns at once; the advert shows over the game.
    virtual void Show() = 0;
};

} // namespace platform
