#pragma once

#include <variant>
#include <vector>

#include "desktop/render/view.h"
#include "engine/ui/draw_list.h"

namespace engine {
class FlatRenderer;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace desktop {

class FlatBatch;

/// The sprites, texts, particles and canvases that stand in the world, handed to the batch from back to front.
class FlatQueue {
public:
    explicit FlatQueue(FlatBatch& flatBatch) : batch(flatBatch) {}

    void Collect(const View& view);
    /// Has the batch draw the letters and pictures that those collected need first on all cores at once, in the order
    /// that they will be asked for, so that the atlas is the same as when they are drawn one by one.
    void Prepare(const View& view);
    /// Hands over those that lie deeper than this and are still waiting.
    void DrawBehind(float depth, const View& view);
    void DrawDebugLines(const View& view);

private:
    using Thing = std::variant<engine::SpriteRenderer*, engine::WorldText*, engine::ParticleSystem*, engine::Canvas*>;
    struct Item {
        float depth;
        std::size_t serial;
        Thing thing;
    };

    void Add(Thing thing, const engine::Bounds& bounds, float order, const View& view);
    void Draw(const engine::SpriteRenderer& sprite, const View& view);
    void Draw(const engine::WorldText& text, const View& view);
    void Draw(engine::ParticleSystem& system, const View& view);
    void Draw(const engine::Canvas& canvas, const View& view);

    FlatBatch& batch;
    std::vector<Item> waiting;  ///< The deepest last.
    engine::UiDrawList canvasList;
    std::vector<std::pair<std::string_view, bool>> texts;
    std::vector<std::pair<const engine::Sprite*, float>> sprites;
};

}  // namespace desktop
