# Run as a script: unpacks the bundles of the build folder FROM into TO.
file(REMOVE_RECURSE ${TO})
file(GLOB bundles ${FROM}/resources.bundle ${FROM}/content/*.bundle)
list(FILTER bundles EXCLUDE REGEX "/audio\\.bundle$")
foreach(bundle ${bundles})
    file(ARCHIVE_EXTRACT INPUT ${bundle} DESTINATION ${TO})
endforeach()
file(TOUCH ${TO}/stamp)
