/*
 * Runs the replay role without a screen and passes on its exit status.
 */
#include "app/Application.h"

int main(int argc, char** argv) {
    return Vorlen::App::RunHeadless(Vorlen::App::Role::Replay, argc, argv);
}
