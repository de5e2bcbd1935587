#pragma once

/// The advertising service. There is no network behind it: it counts requests and is never ready.
namespace ads {

enum class Kind { interstitial, video };

void prepare(Kind kind);
/// Shows one if it is ready. False if nothing was shown.
bool show(Kind kind);
/// Calls of prepare and show so far.
int requests(Kind kind);

}  // namespace ads
