#pragma once

class Site;

/// Twelve armed soldiers who walk up and down the road of the container lanes. Call it before the site is finished.
void add_patrol(Site& site);
