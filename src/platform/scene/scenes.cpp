/*
 * Keeps scene builders and templates by name and replaces the current scene when asked. A request
 * only fills `pending`; the old scene goes and the new one is built later, in
 * Life::load_pending_scene. Searches walk the tree from Life's roots and share one visitor.
 */
#include "platform/scene/scenes.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/scene/life.h"

namespace {

struct PendingLoad {
    std::string name;
    // How many calls of load_pending_scene pass before the one that loads: 0 loads at the next
    // call, 1 lets one go by.
    int frames_to_wait;
};

struct Diversion {
    std::string from, to;
};

std::optional<Diversion> diversion;
std::map<std::string, std::function<void()>, std::less<>> builders;
std::map<std::string, Template, std::less<>> templates;
std::optional<PendingLoad> pending;
std::string loaded_name;

void request(std::string_view name, int frames_to_wait) {
    // Compares the scene that is loaded, not the one asked for. The exchange empties the diversion
    // before the nested call, so it works once and cannot recurse again.
    if (diversion && diversion->from == loaded_name) return request(std::exchange(diversion, {})->to, frames_to_wait);
    if (!scenes::exists(name)) return logs::error("There is no scene \"{}\"", name);
    // Asking again each frame must not put the load off for ever.
    if (pending && pending->name == name) frames_to_wait = std::min(frames_to_wait, pending->frames_to_wait);
    pending = {std::string(name), frames_to_wait};
}

/// Visits the active objects, each parent before its children, until the visitor returns true.
template <class Objects, class Visitor>
bool visit_active(const Objects& objects, const Visitor& visitor) {
    // An inactive object hides its whole subtree, since its children are not visited either.
    for (const auto& object : objects)
        if (object->active() && (visitor(*object) || visit_active(object->children(), visitor))) return true;
    return false;
}

Ref<Object> first_with(std::string Object::*field, std::string_view value) {
    Ref<Object> found;
    visit_active(Life::roots(), [&](Object& object) {
        if (object.*field == value) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

}  // namespace

void Life::load_pending_scene() {
    // The count is tested before it drops: from 1, the first call returns and leaves 0, and the
    // second one loads.
    if (!pending || pending->frames_to_wait-- > 0) return;
    // Emptied before the builder runs, so a load that the builder asks for is kept for a later
    // call.
    const std::string name = std::exchange(pending, {})->name;
    remove_scene();
    screen::fit_to_window();
    // Set before building, so that current() and the diversion test already see the new name
    // inside the builder. It stays set if the builder throws.
    loaded_name = name;
    try {
        assemble(builders.at(name));
    } catch (const std::exception& fault) {
        logs::error("Building the scene \"{}\": {}", name, fault.what());
    }
}

void Life::forget_scenes() {
    // Builders and templates stay registered; what goes is the state of the current run.
    pending.reset();
    diversion.reset();
    loaded_name.clear();
}

namespace scenes {

void add(std::string name, std::function<void()> builder) { builders[std::move(name)] = std::move(builder); }
bool exists(std::string_view name) { return builders.contains(name); }
void load(std::string_view name) { request(name, 0); }
void load_in_background(std::string_view name) { request(name, 1); }
void divert_load_from(std::string from, std::string to) { diversion = {std::move(from), std::move(to)}; }
const std::string& current() { return loaded_name; }

Object& create(std::string name, Vec3 position) { return Life::make_object(std::move(name), nullptr, position); }

void assemble(const std::function<void()>& builder) { Life::assemble(builder); }

Object& spawn(const Template& recipe, Vec3 position, Quat rotation) {
    // Tested before the root is made, so a missing template leaves no empty object behind.
    if (!recipe) throw std::logic_error("used a template that is absent");
    Object& root = create(recipe.name + "(Clone)", position);
    root.set_local_rotation(rotation);
    assemble([&] { recipe.build(root); });
    return root;
}

void add_template(Template recipe) { templates[recipe.name] = recipe; }

Template template_named(std::string_view name) {
    const auto found = templates.find(name);
    return found == templates.end() ? Template{} : found->second;
}

List<Ref<Object>> roots() { return {Life::roots().begin(), Life::roots().end()}; }
Ref<Object> find(std::string_view name) { return first_with(&Object::name, name); }
Ref<Object> find_tagged(std::string_view tag) { return first_with(&Object::tag, tag); }

std::vector<Component*> active_components() {
    std::vector<Component*> found;
    visit_active(Life::roots(), [&](Object& object) {
        // Returning false keeps the walk going through the whole active tree.
        for (const auto& component : object.components()) found.push_back(component.get());
        return false;
    });
    return found;
}

int object_count() { return Life::object_count(); }

}  // namespace scenes
