/*
 * Collects the models of an object tree for a photograph, and makes pictures that hold the
 * arranging function without running it.
 */
#include "platform/render/photo.h"

#include "platform/render/picture_data.h"
#include "platform/scene/object.h"

namespace {

void gather(Object& object, std::vector<PhotoSet::Item>& items) {
    for (const auto& component : object.components()) {
        const auto* model = dynamic_cast<const Model*>(component.get());
        // Disabled models and those without a mesh are skipped.
        if (model && model->enabled() && model->mesh) items.push_back({model->mesh, object.matrix(), model->color});
    }
    // Only children are tested for being active, so an inactive root is still gathered.
    for (const Ref<Object>& child : object.children())
        if (child->active()) gather(*child, items);
}

}  // namespace

std::vector<PhotoSet::Item> photo_items(Object& root) {
    std::vector<PhotoSet::Item> items;
    gather(root, items);
    return items;
}

// The size is rounded and at least one pixel: 0.2 by 64.6 becomes 1 by 65.
Picture pictures::photograph(Vec2 pixels, std::function<PhotoSet()> arrange) {
    return std::make_shared<PictureData>(
        PictureData{.size = glm::max(glm::round(pixels), Vec2{1}), .arrange = std::move(arrange)});
}
