#pragma once
// Scrolls the texture of the first mesh renderer on this object (or its children) sideways as
// a target object moves: offset = horizontal travel since creation x speed.
#include "platform/Mesh.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class HorizontalTextureScroll : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<platform::SceneObject> target;
    float speed = 0;

    // The target's horizontal travel since creation; (0, 0) without a target.
    platform::Vector2 Offset() const;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Vector3 m_startPos{0, 0, 0};
    // The renderer's own material copy is edited in place.
    platform::Ref<platform::MeshRenderer> m_material;
};
