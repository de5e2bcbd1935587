// The tweens of colours, volumes and plain numbers.

#include "platform/audio/sound_source.h"
#include "platform/render/drawable.h"
#include "platform/scene/object.h"
#include "platform/tween/runner.h"

namespace tween {
namespace {

Color named_parts(const Tween& tween, Color others) {
    others = tween.color.value_or(others);
    return others.with_alpha(tween.alpha.value_or(others.a));
}

Step begin_fade(Object& object, const Tween& tween) {
    struct Change {
        Drawable* drawable;
        Color from, to;
    };
    std::vector<Change> changes;
    for (const auto& component : object.components())
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
            changes.push_back({drawable, drawable->color, named_parts(tween, drawable->color)});

    return [changes, only_alpha = !tween.color](float progress) {
        for (const auto& [drawable, from, to] : changes) {
            const Color now = progress == 1 ? to : blend(from, to, progress);
            drawable->color = only_alpha ? drawable->color.with_alpha(now.a) : now;
        }
    };
}

}  // namespace

// Each child has a tween of its own, so a later fade of that child alone takes over from it.
// A hidden child keeps in step with the rest, and does not replay the fade once it is shown.
void fade(Ref<Object> object, Tween tween) {
    for (const auto& member : object->tree()) {
        if (member == object || member->get<Drawable>()) request(*member, Kind::fade, "to", tween, begin_fade, object);
        tween.on_complete = {};
    }
}

void fade_from(Ref<Object> object, Tween tween) {
    for (const auto& drawable : object->all_in_tree<Drawable>()) {
        Tween back = tween;
        back.color = drawable->color;
        back.alpha = {};
        drawable->color = named_parts(tween, drawable->color);
        request(drawable->object(), Kind::fade, "to", back, begin_fade, object);
        tween.on_complete = {};
    }
}

void volume(Ref<Object> target, Tween parameters) {
    if (!target->get<SoundSource>()) return;
    request(*target, Kind::volume, "to", std::move(parameters), [](Object& object, const Tween& tween) -> Step {
        SoundSource& source = *object.get<SoundSource>();
        return [&source, from = source.volume, to = tween.volume.value_or(source.volume)](float progress) {
            source.volume = glm::mix(from, to, progress);
        };
    });
}

void value(Ref<Object> owner, float from, float to, std::function<void(float)> on_update, Tween tween) {
    request(*owner, Kind::value, nullptr, std::move(tween), [=](Object&, const Tween&) -> Step {
        return [=](float progress) { on_update(glm::mix(from, to, progress)); };
    });
}

}  // namespace tween
