#pragma once

/// Registers the scenes that only the tools have.
void register_tool_scenes();
