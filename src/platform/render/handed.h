#pragma once

#include <cstddef>

/// What a frame hands to the graphics driver. The benchmarks report it, to compare with what the driver can draw.
struct Handed {
    std::size_t draws = 0;
    std::size_t triangles = 0;
    std::size_t programs = 0;  ///< times a program was put in use
    std::size_t uploaded_bytes = 0;

    Handed& operator+=(const Handed& other) {
        draws += other.draws;
        triangles += other.triangles;
        programs += other.programs;
        uploaded_bytes += other.uploaded_bytes;
        return *this;
    }
    Handed operator-(const Handed& other) const {
        return {draws - other.draws, triangles - other.triangles, programs - other.programs,
                uploaded_bytes - other.uploaded_bytes};
    }
};

/// Of one frame: for the sun's shadows, and for all that is seen.
struct FrameHanded {
    Handed shadows;
    Handed seen;
};
