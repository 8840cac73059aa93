#!/usr/bin/env bash
# With the network module missing the game stays offline: the remote configuration keeps its
# built-in values, the cloud profile's login fails with its lines while a level is played, and the
# loader says once that the module is missing. Runs those tests in processes of their own, so the
# rest of the suite keeps the module.
#
#   WithoutNetModule.sh TEST_CORE TEST_SERVICES WORK
set -euo pipefail
core=$1
services=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
export TILEFALL_NET_MODULE=$work/absent/tilefall-net.so
run() {
    local name=$1 program=$2 filter=$3
    local status=0
    "$program" --gtest_filter="$filter" >"$work/$name.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$work/$name.log"
        echo "$name failed without the network module (status $status)" >&2
        exit 1
    fi
    if [ "$(grep -c "net: cannot load the network module $TILEFALL_NET_MODULE" "$work/$name.log")" != 1 ]; then
        cat "$work/$name.log"
        echo "$name did not say once that the network module is missing" >&2
        exit 1
    fi
}
run remote-config "$core" 'FirebaseManagerTest.FirstLaunchWithoutNetworkKeepsBuiltInsAndCallsListenersThreeTimes'
run cloud-profile "$services" 'OfflineSceneTest.WithoutAServerTheGamePlaysAndLogsTheFailure'
echo "the game stayed offline without its network module"
rm -rf "$work"
