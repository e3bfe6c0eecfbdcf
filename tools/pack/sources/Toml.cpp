// toml++ is compiled here, once: the packaged library reports errors by exception, and we build without them.
#define TOML_IMPLEMENTATION
#include <toml++/toml.h>
