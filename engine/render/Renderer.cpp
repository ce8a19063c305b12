#include "engine/render/Renderer.hpp"

namespace engine {

namespace {
uint64_t nextSequence = 1;
}

Renderer::Renderer() : sequence_(nextSequence++) {}
Renderer::~Renderer() = default;

}  // namespace engine
