/*
 * Computes the offset from the current game time instead of adding steps, so the frame rate does
 * not affect the speed.
 */
#include "presentation/texture_scrollers.h"

#include "platform/render/model.h"
#include "platform/scene/game_time.h"

void TextureScroller::on_frame() {
    Offset = static_cast<float>(game_time::now() * speed);
    object().get<Model>()->texture_offset = direction_ * Offset;
}
