/*
 * Runs the workshop in a window, opening on the list because Start gets no name.
 */
#include "app/WindowedGame.h"
#include "tools/workshop/Workshop.h"

int main() {
    return Tessaro::RunWindowedGame("Skarvel workshop", "skarvel-workshop", [] { Tessaro::Workshop::Start(); });
}
