#pragma once

enum class Ease {
    linear,
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    out_sine,
    in_out_sine,
    out_expo,
    in_back,
    out_back,
    in_out_back,
    in_bounce,
    out_bounce,
    out_elastic,
};

/// The curve's value at t from 0 to 1: exactly 0 at the start and 1 at the end.
float eased(Ease ease, float t);
