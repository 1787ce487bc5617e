/*
 * Runs `Launch` for the Drenchford product and returns its exit status.
 */
#include "app/Launch.h"

int main(int argc, char** argv)
{
    return zelmo::Launch(zelmo::Product::Drenchford, argc, argv);
}
