/*
 * Parses the input as a bundle and loads each asset it names.
 */
#include "engine/bundles/Bundle.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(BundleFile) {
    if (const Shared<Bundle> bundle = Bundle::Parse(input))
        for (const std::string& name : bundle->AssetNames())
            bundle->LoadAll(name);
}
