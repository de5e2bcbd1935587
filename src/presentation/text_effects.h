#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// A loading spinner, with an optional dotted text and an optional backdrop that fades in.
class loadRotater : public Behaviour {
public:
    Ref<Object> bg;
    Ref<Text> loadingTxt;

    void loadingprogress();

private:
    void on_create() override;
    void on_frame() override { object().turn_by({0, 0, -3}); }
};

/// Types `mytext` into its object's text, letter by letter, once.
class OnStartText : public Behaviour {
public:
    float letterspeed = 0.1f;  ///< seconds a letter
    float Startdelay = 0;
    std::string mytext;
    List<std::string> Mytextis;  ///< its letters, each of which may be several bytes
    int i = 0;
    std::string str;

    void Startnow();
    void Strconcact();

private:
    void on_start() override;
};
