#include "desktop/Options.h"

int main(int argc, char** argv)
{
    const auto parsed = sonarin::desktop::parseOptions(argc, argv);
    const int* status = std::get_if<int>(&parsed);
    return status ? *status : 0;
}
