#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace housetest {

// Appends every picture file that the buttons and images of the node and its descendants show.
void collectPictures(const engine::Node* node, std::vector<std::string>& files);

} // namespace housetest
