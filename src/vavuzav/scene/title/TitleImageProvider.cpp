/*
 * Joins the directory with each letter in the order of the letter string, so index 0 ends in p.
 * Until initStatic runs, the list is empty.
 */
#include "vavuzav/scene/title/TitleImageProvider.hpp"

namespace vavuzav::scene::title {

namespace {
std::vector<std::string> separatedImagePath;
}

const std::vector<std::string>& TitleImageProvider::SEPARATED_IMAGE_PATH() noexcept { return separatedImagePath; }

void TitleImageProvider::initStatic() {
  std::vector<std::string> paths;
  for (char letter : SEPARATED_IMAGE_LETTERS) paths.push_back(std::string(SEPARATED_IMAGE_DIRECTORY) + letter);
  separatedImagePath = std::move(paths);
}

}  // namespace vavuzav::scene::title
