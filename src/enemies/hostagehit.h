#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// The hostage. Whoever shoots him, the mission is lost.
class Hostagehit : public Behaviour {
public:
    Ref<Object> Cameraobj;
    Template blood_template;

    Ref<Animator> Hostageanim;
    Ref<Object> Bloodpar;
    float Health = 20;

    void Death();
    void Makelevelfail();

private:
    void on_start() override;
    const MessageTable& messages() const override;
};
