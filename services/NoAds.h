#pragma once
// `--ads off`: never an advert.
#include "platform/AdProvider.h"

class NoAds : public platform::AdProvider {
public:
    bool IsLoaded() const override { return false; }
    void Show() override {}
};
