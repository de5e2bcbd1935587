#pragma once

// The poses and gaits that several kinds of people share.

#include "content/people/motion.h"

namespace stance {

Pose at_ease();  ///< standing, the gun low across the body
Pose ready();    ///< braced, the gun just below the line of sight
Pose aiming();
Pose aiming_low();  ///< half crouched, just high enough to fire over low cover
Pose kneeling();    ///< on the right knee, the gun's muzzle up
Pose on_both_knees();
Pose on_back();  ///< fallen, his feet near the origin
Pose on_face();  ///< fallen, his knees near the origin

/// A brisk walk of about 2 m/s. The upper body is that of `carriage`.
Clip walk(const Pose& carriage);
Clip run();

}  // namespace stance
