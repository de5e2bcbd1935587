#pragma once

/// The objects that live through the whole run: made once, in the first scene.
void add_app_shell();
