#include "flow/playmovieclip.h"

#include "platform/device/movie.h"

Routine Playmovieclip::Playmovieclipfunc() {
    movie::play(movie_file);  // full screen, not to be skipped; a missing or damaged file only warns
    co_await end_of_frame();
}
