#include "levels/SaveProblemWatch.h"

#include "platform/PreferenceStore.h"
#include "platform/core/Engine.h"

void SaveProblemWatch::Update() {
    if (!GetEngine().HasPreferences())
        return;
    if (GetEngine().GetPreferences().TakeNotice())
        OnSaveProblem.Invoke();
}
