#include "engine/render/RenderSystem.h"

#include <SDL.h>

namespace engine {

void RenderSystem::Init(SDL_Renderer* renderer) { renderer_ = renderer; }
void RenderSystem::Shutdown() { renderer_ = nullptr; }
void RenderSystem::OnResize() {}

void RenderSystem::RenderFrame() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

}  // namespace engine
