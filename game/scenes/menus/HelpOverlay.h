#pragma once
// The help overlay of the main and upgrade menus: on its own canvas over the scene, hidden until
// its button shows it. How to steer (the two halves of the screen, the keys), the three bonuses
// and the hazards by height, in a list that scrolls.
class AS_Help;

namespace HelpOverlay {

// Builds the overlay, hidden; the scene binds its help button to the result's OnClick_Help.
AS_Help& Build();

}  // namespace HelpOverlay
