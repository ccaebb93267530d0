#pragma once
// The records on the endless choice: each kind's best beside its button (once a board of it
// was won) and the daily streak. Read from the store each time the choice opens; the labels
// are translated texts whose "<int1>" the number fills, so a language change keeps them.
#include "flow/EndlessBoards.h"
#include "localization/TranslatedTextDynamic.h"
#include "platform/core/Component.h"

#include <array>

class EndlessRecords : public platform::Component {
public:
    // Set in the scene: the labels, by kind, and the boards whose records they show.
    std::array<platform::Ref<Localization::TranslatedTextDynamic>, EndlessBoards::KINDS> m_bests;
    platform::Ref<Localization::TranslatedTextDynamic> m_streak;
    platform::Ref<EndlessBoards> m_endless;

    void Show();

protected:
    void OnEnable() override { Show(); }
};
