/*
 * Starts the windowed game with its title and folder name.
 */
#include "app/WindowedGame.h"

int main() {
    return Tessaro::RunWindowedGame("Skarvel", "skarvel");
}
