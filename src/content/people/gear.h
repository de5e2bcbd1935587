/*
 * Declares the garments and equipment that an outfit layers over a BodyParts; the functions add
 * geometry to its builders in place, so call them before the body is built.
 */
#pragma once

// Things that people wear on top of their basics.

#include "content/people/anatomy.h"

namespace gear {

void hair(BodyParts& body, Color color);
void beard(BodyParts& body, Color color);
// The lenses are a Paint, not a Color, so that they can be made to glow; a plain Color is accepted
// too.
void dark_glasses(BodyParts& body, Paint lenses);
/// The strip of skin that a mask leaves round the eyes.
void eye_slit(BodyParts& body, Color skin);
void helmet(BodyParts& body, Color shell, Color trim);
void headset(BodyParts& body, Color color);
void visor(BodyParts& body, Color mask, Paint glass);
void beret(BodyParts& body, Color color, Color badge);
void peaked_cap(BodyParts& body, Color crown, Color band);
void headband(BodyParts& body, Color color);

void scarf(BodyParts& body, Color color);
void vest(BodyParts& body, Color color, Color pouches);
void pack(BodyParts& body, Color color, Color straps, Color accent);
void bandolier(BodyParts& body, Color strap, Color rounds);
void long_coat(BodyParts& body, Color color, Color trim);
void tie(BodyParts& body, Color color);
void belt_pouches(BodyParts& body, Color color);

void shoulder_plates(BodyParts& body, Color color);
void armbands(BodyParts& body, Color color);
void cuffs(BodyParts& body, Color color);
void knee_pads(BodyParts& body, Color color);
void thigh_pockets(BodyParts& body, Color color);
// Goes on the right leg only, and brings its own strap round the thigh.
void holster(BodyParts& body, Color color);

}  // namespace gear
