/*
 * Runs `Launch` for the combined product, which has all the games.
 */
#include "app/Launch.h"

int main(int argc, char** argv)
{
    return zelmo::Launch(zelmo::Product::Combined, argc, argv);
}
