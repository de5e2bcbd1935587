/*
 * Waits for a download, decodes its body and puts the result on the object's own sprite.
 */
#include "menu/exitpage.h"
#include "platform/device/download.h"
#include "platform/log.h"
#include "platform/render/sprite.h"

Routine ExitPageImage::LoadImage() {
    logs::debug("Exit image loading....");
    const Download download(linkToTryMeImageLink);
    co_await until([&download] { return download.done(); });
    if (!download.error().empty()) co_return;
    const Picture picture = pictures::decode(download.body());
    if (!picture) co_return;  // a damaged or oversized picture is no picture
    logs::debug("Exit image loaded....");
    Sprite& shown = *object().get<Sprite>();
    shown.picture = picture;
    // Alpha is raised only once a picture is in place, so a sprite that starts transparent stays
    // unseen after a failure.
    shown.color.a = 1;
}
