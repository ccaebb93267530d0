/*
 * Polls the preference store on each Update and raises OnSaveProblem when a notice waits.
 */
#include "levels/SaveProblemWatch.h"

#include "platform/core/Engine.h"

void SaveProblemWatch::Update() {
    if (!GetEngine().GetFacilities().HasPreferences())
        return;
    if (const auto notice = GetEngine().GetFacilities().GetPreferences().TakeNotice())
        OnSaveProblem.Invoke(notice->cause);
}
