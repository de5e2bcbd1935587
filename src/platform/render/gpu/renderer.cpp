#include "platform/render/gpu/renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"

namespace gpu {
namespace {

constexpr Color black = rgb(0x000000);

const Daylight* current_daylight() {
    const auto& all = Daylight::all().members();
    return all.empty() ? nullptr : all.back();
}

bool shows_sky(const Pass& pass) { return pass.camera->clear == Camera::Clear::sky && current_daylight(); }

/// What the first pass is drawn on.
Color background_of(std::span<const Pass> passes) {
    if (passes.empty()) return black;
    const Camera& camera = *passes.front().camera;
    return camera.clear == Camera::Clear::sky || camera.clear == Camera::Clear::color ? camera.background.with_alpha(1)
                                                                                      : black;
}

/// How many passes, from the first, need depth and multisampling. The interface after them is far cheaper without.
std::size_t passes_in_depth(const std::vector<Pass>& passes) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const Pass& pass = passes[i];
        const bool keeps_depth = i > 0 && count == i && pass.camera->clear == Camera::Clear::nothing;
        if (pass.has_models || !pass.solid.empty() || shows_sky(pass) || keeps_depth) count = i + 1;
    }
    return count;
}

/// Once a new scene has drawn its first frame, the last one's objects, meshes and pictures are gone. The allocator
/// would keep their memory for this process, where the next scene's large blocks, which it maps apart, can't use it.
void give_back_freed_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void fit_to_screen(std::optional<Target>& target, Target::Kind kind) {
    const Pixels size = screen::size();
    if (!target || target->size() != size) target.emplace(size, kind);
}

}  // namespace

Renderer::Renderer() {
    set_up_depth();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
}

const Target& Renderer::draw() {
    const Handed before = handed();
    last_handed_ = {};
    // A new scene keeps the pictures that it shows at once; the rest were the last scene's.
    const bool new_scene = scenes::current() != scene_;
    if (new_scene) {
        scene_ = scenes::current();
        textures_.keep_only_this_frame();
    }
    const std::vector<Pass> passes = plan_passes();
    make_new_shapes(shapes_);
    develop_photographs(passes);
    fit_to_screen(frame_, Target::Kind::flat);

    const std::size_t in_depth = passes_in_depth(passes);
    if (in_depth > 0) draw_in_depth(std::span(passes).first(in_depth));
    frame_->bind();
    if (in_depth == 0) clear_color(background_of(passes));
    for (const Pass& pass : std::span(passes).subspan(in_depth)) draw_pass(pass, nullptr);
    draw_overlay();

    shapes_.end_frame();
    textures_.end_frame();
    if (new_scene) give_back_freed_memory();
    last_handed_.seen = handed() - before - last_handed_.shadows;
    return *frame_;
}

void Renderer::begin_warm_up() {
    if (warmed_up_) return;
    if (!warm_up_) plan(warm_up_.emplace());
    warm_up_scene_ = scenes::current();
    warm_up_waits_ = true;  // the frame being made when it is asked for is shown first
}

bool Renderer::warm_up(std::chrono::duration<double, std::milli> budget) {
    if (!warm_up_ || scenes::current() != warm_up_scene_) return false;
    if (std::exchange(warm_up_waits_, false) || warm_up_->take_steps(budget)) return true;
    warm_up_.reset();
    warmed_up_ = true;
    return false;
}

void Renderer::plan(WarmUp& warm_up) {
    flats_.warm_up(warm_up);
    models_.warm_up(warm_up);
    sky_.warm_up(warm_up);
    shadows_.warm_up(warm_up);
    warm_up.add([this, &warm_up] {
        for (const Target& target : warm_up.resolved) target.copy_to(warm_up.flat);
        // The first scene with a world would otherwise make the multisampled screen, and fill its memory, itself.
        fit_to_screen(multisampled_, Target::Kind::multisampled_with_depth);
        multisampled_->bind();
        clear_color(black);
        clear_depth();
    });
}

void Renderer::draw_in_depth(std::span<const Pass> passes) {
    const Daylight* daylight = current_daylight();
    const auto world = std::ranges::find_if(passes, &Pass::has_models);
    const bool shadowed = daylight && !daylight->shadow_area.empty() && world != passes.end();
    if (shadowed) {
        const Handed before = handed();
        shadows_.update(*daylight, world->view, world->camera->mask);
        last_handed_.shadows = handed() - before;
    }

    fit_to_screen(multisampled_, Target::Kind::multisampled_with_depth);
    multisampled_->bind();
    if (!shows_sky(passes.front())) clear_color(background_of(passes));
    for (const Pass& pass : passes) {
        const bool is_empty = pass.solid.empty() && pass.see_through.empty();
        if (&pass == &passes.front() || (pass.camera->clear != Camera::Clear::nothing && !is_empty)) clear_depth();
        // An orthographic camera over the world shows the interface, which stands in no one's shade.
        const bool in_world = shadowed && (&pass == &*world || !pass.view.lens.orthographic);
        draw_pass(pass, in_world ? &shadows_ : nullptr);
    }
    multisampled_->copy_to(*frame_);
}

void Renderer::draw_pass(const Pass& pass, const ShadowMap* shadows) {
    flats_.begin(pass.view);
    if (pass.has_models) {
        Lighting lighting = Lighting::of_scene(current_daylight(), pass.view);
        lighting.shadows = shadows;
        models_.begin(pass.view, std::move(lighting));
    }
    draw_items(solid_in_order(pass), true);
    if (shows_sky(pass)) sky_.draw(*current_daylight(), pass.view);
    draw_items(pass.see_through, false);
}

/// The pass's solid items, with the ground brought forward where the eye looks down on it: from a roof, the roof
/// then hides the lower parts of the buildings around it before they are shaded.
std::vector<Pass::Item> Renderer::solid_in_order(const Pass& pass) {
    std::vector<Pass::Item> solid = pass.solid;
    if (!pass.view.lens.orthographic) {
        put_ground_early(solid, pass.view.position.y, [this](const Drawable& drawable) {
            return drawable.kind() == Drawable::Kind::model && models_.is_ground(static_cast<const Model&>(drawable));
        });
    }
    return solid;
}

void Renderer::draw_items(const std::vector<Pass::Item>& items, bool solid) {
    for (const Pass::Item& item : items) {
        if (item.drawable->kind() == Drawable::Kind::model) {
            flats_.flush();
            models_.add(static_cast<const Model&>(*item.drawable), solid);
        } else {
            models_.flush();
            flats_.add(*item.drawable, solid);
        }
    }
    models_.flush();
    flats_.flush();
}

void Renderer::draw_overlay() {
    const Vec2 size = screen::size();
    const View view({size.x / 2, -size.y / 2, -1}, no_rotation, {true, size.y / 2, 0, 2}, size);
    flats_.begin(view);
    for (const overlay::Item& item : overlay::items()) flats_.add(item);
    flats_.flush();
}

void Renderer::develop_photographs(const std::vector<Pass>& passes) {
    for (const Pass& pass : passes) {
        for (const auto* items : {&pass.solid, &pass.see_through}) {
            for (const auto& [drawable, depth] : *items) {
                if (drawable->kind() == Drawable::Kind::sprite) develop(static_cast<const Sprite*>(drawable)->picture);
                if (drawable->kind() == Drawable::Kind::model) develop(static_cast<const Model*>(drawable)->texture);
            }
        }
    }
    for (const overlay::Item& item : overlay::items()) develop(item.picture);
}

void Renderer::develop(const Picture& picture) {
    if (!picture || !picture->arrange) return;
    PhotoSet set;
    try {
        set = std::exchange(picture->arrange, {})();
    } catch (const std::exception& fault) {
        logs::error("a photograph can't be arranged: {}", fault.what());
    }
    std::ranges::stable_partition(set.items, [](const PhotoSet::Item& item) { return item.color.a >= 1; });

    const float distance = glm::distance(set.eye, set.target);
    const View::Lens lens{false, std::tan(glm::radians(set.field_of_view) / 2), distance / 50, distance * 200};
    const View view(set.eye, rotation_facing(set.target - set.eye), lens, picture->size);
    const Target print(picture->size, Target::Kind::flat);
    const Target film(picture->size, Target::Kind::multisampled_with_depth);
    film.bind();
    clear_color(black.with_alpha(0));
    clear_depth();
    models_.begin(view, Lighting::studio(view));
    for (const PhotoSet::Item& item : set.items) models_.add(item);
    models_.flush();
    film.copy_to(print);
    picture->pixels = print.read();
}

}  // namespace gpu
