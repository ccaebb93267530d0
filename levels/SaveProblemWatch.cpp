/*
 * Polls the preference store on update and raises OnSaveProblem when TakeNotice reports something,
 * provided preferences exist.
 */
#include "levels/SaveProblemWatch.h"

#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

void SaveProblemWatch::Update() {
    if (!GetEngine().GetFacilities().HasPreferences())
        return;
    if (GetEngine().GetFacilities().GetPreferences().TakeNotice())
        OnSaveProblem.Invoke();
}
