#include "levels/SaveProblemWatch.h"

#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

void SaveProblemWatch::Update() {
    if (!GetEngine().HasPreferences())
        return;
    if (GetEngine().GetPreferences().TakeNotice())
        OnSaveProblem.Invoke();
}
