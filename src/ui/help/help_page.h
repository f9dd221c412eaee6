#pragma once
// The help file made from the topics (help_source.h) and the catalogue: one
// HTML page with the contents (the sections of the topics, then every input
// sheet row by row) and every topic under the anchor "topicN" of its help
// context. A parameter topic gets its title, where it appears, its units in
// both systems, its choices and whether it takes monthly values from the
// catalogue. In the text, `code` is set in a fixed font and [[701]] or
// [[param 3]] links to that topic by its title.

#include <string>
#include <vector>

#include "ui/help/help_source.h"

namespace solmon::help {

std::string HelpPage(const std::vector<HelpTopic>& topics);

// The title of a parameter topic: the captions of parameter `param` in the
// catalogue, trimmed, each once, joined by " / ".
std::string ParameterTitle(int param);

}  // namespace solmon::help
