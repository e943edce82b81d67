/*
 * Opens the Playground scene with the content folder and its sibling test-content.
 */
#include "engine/platform/app.h"

int main() {
    const std::filesystem::path content = engine::findContentFolder();
    engine::runApp(
        {.title = "Playground", .scene = "Playground", .world = {{content, content.parent_path() / "test-content"}}});
}
