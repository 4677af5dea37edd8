/*
 * Loads the marker library from a temporary program folder and checks it as a host sees it: class
 * lookup, entry points, factory, typed properties, wear and blinking. MarkerLibrary gives access
 * to the exported functions and the registered class. Marker adds a hosted control on a timer
 * queue, so minutes of wear or blinking pass by advancing that queue.
 */
#include <gmock/gmock.h>

#include "platform/component/hosted_control.h"
#include "platform/component/registration.h"
#include "tests/support/program_folder.h"

namespace component {
namespace {

using namespace std::chrono_literals;

// The ids follow the order of the properties, one apart, so Damage is the second and intrack the
// third.
constexpr DispatchId firstId = 0x40030000;
constexpr DispatchId Damage = 0x40030001;
constexpr DispatchId intrack = 0x40030002;
constexpr Color red = 255;
constexpr Color green = 65280;

/// Everything here goes through the loaded library.
class MarkerLibrary : public testing::Test {
protected:
    Result call(const char* entryPoint) { return library.find<EntryPoint>(entryPoint)(); }

    Result getFactory(Guid classId, void** factory) {
        return library.find<GetClassObject>("DllGetClassObject")(classId, ClassFactory::id, factory);
    }

    // Must come first: its constructor copies and registers the library that the members below
    // load and look up, and it is destroyed last, after the library handle.
    testing_support::ProgramFolder folder;
    sys::SharedLibrary library{folder / "KRELVIN.so"};
    std::string classId = findClass(folder.path(), "KRELVIN.Gildern").value().classId;
    ControlClass markerClass = ControlClass::load(folder.path(), "KRELVIN.Gildern").value();
};

class Marker : public MarkerLibrary {
protected:
    std::int32_t conditionAfter(timers::milliseconds span) {
        queue.advance(span);
        return marker.get<std::int32_t>(Damage);
    }

    /// How long the present colour lasts from now.
    timers::milliseconds timeToBlink() {
        // Steps by 1 ms to catch the exact change. The cap of 2 minutes exceeds the longest
        // interval, 65535 ms, and is returned if the colour never changes.
        const Color before = marker.appearance().circle;
        auto time = 0ms;
        for (; marker.appearance().circle == before && time < 2min; ++time) queue.advance(1ms);
        return time;
    }

    timers::Queue queue;
    HostedControl marker{markerClass, queue, {500, 300}, [] {}};
};

TEST_F(MarkerLibrary, OffersElevenTypedProperties) {
    struct Row {
        std::string_view name;
        Value fresh;
        Value written;
    };
    // Row order matters: row n, counted from 0, is checked against id firstId + n. Written values
    // such as -70000 and Boolean{7} must come back unchanged.
    const std::vector<Row> rows{
        {"NickName", Text{}, Text{u"Иван"}},
        {"Damage", 0, -70000},
        {"intrack", Boolean::False, Boolean::True},
        {"prubul", 0, 1 << 30},
        {"city", Text{}, Text{u"МОСКВА"}},
        {"car", Text{}, Text{u"Daf"}},
        {"dlina", 0, 10},
        {"cardrive", Boolean::False, Boolean{7}},
        {"licence", Text{}, Text{u"Тула"}},
        {"poezdka", Text{}, Text{u"Тверь"}},
        {"priceP", std::int16_t{0}, std::int16_t{14}},
    };
    void* object = nullptr;
    ASSERT_EQ(markerClass.createInstance()->queryInterface(Dispatch::id, &object), Result::Ok);
    const Reference<Dispatch> dispatch{static_cast<Dispatch*>(object)};
    const TypeLibrary& types = dispatch->typeLibrary();
    EXPECT_EQ(types.defaultInterface.name, "_Gildern");
    EXPECT_EQ(types.eventInterface.name, "__Gildern");
    ASSERT_EQ(types.defaultInterface.properties.size(), rows.size());

    Value value;
    for (DispatchId id = firstId; const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PropertyInfo& info = types.defaultInterface.properties[static_cast<std::size_t>(id - firstId)];
        EXPECT_EQ(std::tuple(info.name, info.id, info.type),
                  std::tuple(row.name, id, static_cast<ValueType>(row.fresh.index())));
        EXPECT_TRUE(dispatch->get(id, value) == Result::Ok && value == row.fresh);
        EXPECT_EQ(dispatch->let(id, row.written), Result::Ok);
        // Index 1 is the 32-bit integer, so such a property is offered a 16-bit one and the others
        // a 32-bit one. No conversion takes place, and the rejected write leaves the earlier
        // value.
        EXPECT_EQ(dispatch->let(id, row.fresh.index() == 1 ? Value{std::int16_t{1}} : Value{1}),
                  Result::TypeMismatch);
        EXPECT_TRUE(dispatch->get(id++, value) == Result::Ok && value == row.written);
    }
    for (const DispatchId unknown : {firstId - 1, firstId + 11, std::numeric_limits<DispatchId>::min()}) {
        EXPECT_EQ(dispatch->get(unknown, value), Result::MemberNotFound);
        EXPECT_EQ(dispatch->let(unknown, 1), Result::MemberNotFound);
    }
}

TEST_F(MarkerLibrary, MayBeUnloadedOnlyWithoutInstancesAndLocks) {
    auto instance = markerClass.createInstance();
    EXPECT_EQ(call("DllCanUnloadNow"), Result::No);
    instance.reset();

    void* object = nullptr;
    EXPECT_EQ(getFactory({"{00000000-0000-0000-0000-000000000000}"}, &object), Result::ClassNotAvailable);
    ASSERT_EQ(getFactory({classId}, &object), Result::Ok);
    const Reference<ClassFactory> factory{static_cast<ClassFactory*>(object)};
    // The failed creation must leave no instance counted, or the last check would get No. The
    // factory reference is still held at that point, so it does not keep the library loaded.
    EXPECT_EQ(factory->createInstance(ClassFactory::id, &object), Result::NoInterface);
    factory->lockServer(true);
    EXPECT_EQ(call("DllCanUnloadNow"), Result::No);
    factory->lockServer(false);
    EXPECT_EQ(call("DllCanUnloadNow"), Result::Ok);
}

TEST_F(MarkerLibrary, RegistersAndUnregistersItselfAndLeavesOtherKeysAlone) {
    EXPECT_NE(folder.read("KRELVIN.so").find("OLESelfRegister"), std::string::npos);
    const std::string otherKey = "[HKEY_LOCAL_MACHINE\\Other]\nCount=number:7\n\n";
    // Overwrites the registration made by the folder's constructor, so the class loads below only
    // because DllRegisterServer wrote it again.
    folder.write("registry.ini", otherKey);
    EXPECT_EQ(call("DllRegisterServer"), Result::Ok);
    EXPECT_TRUE(ControlClass::load(folder.path(), "KRELVIN.Gildern"));
    EXPECT_EQ(call("DllUnregisterServer"), Result::Ok);
    EXPECT_FALSE(ControlClass::load(folder.path(), "KRELVIN.Gildern"));
    EXPECT_EQ(folder.read("registry.ini"), otherKey);
}

// The first wear comes at 65.001 s and the next 65 s later, at 130.001 s. Writing True again
// during a trip does not restart the count.
TEST_F(Marker, WearsEvery65SecondsOfATripWithoutAFloor) {
    marker.let(Damage, 1);
    marker.let(intrack, Boolean::True);
    EXPECT_EQ(conditionAfter(65s), 1);
    marker.let(intrack, Boolean::True);
    EXPECT_EQ(conditionAfter(1ms), 0);
    EXPECT_EQ(conditionAfter(65s - 1ms), 0);
    EXPECT_EQ(conditionAfter(1ms), -1);
}

// Boolean{1} ends the trip although it is not zero. If the 60 s before it still counted, the next
// wear would come after about 5 s.
TEST_F(Marker, EachTripStartsAFreshCountAndOnlyTheExactTrueIsATrip) {
    marker.let(intrack, Boolean::True);
    queue.advance(60s);
    marker.let(intrack, Boolean{1});
    EXPECT_EQ(conditionAfter(200s), 0);
    marker.let(intrack, Boolean::True);
    EXPECT_EQ(conditionAfter(65s), 0);
    EXPECT_EQ(conditionAfter(1ms), -1);
}

TEST_F(Marker, BlinksByItsConditionAsReadAtThePreviousChange) {
    EXPECT_EQ(marker.extent(), (Extent{135, 135}));
    EXPECT_EQ(marker.appearance().circle, red);
    auto expected = 1000ms;
    // The interval is 400 ms plus 10 for each point below 100, so 50 gives 900, held between 1 and
    // 65535. The exchange returns the interval chosen at the previous change and stores this row's
    // for the next. The last row therefore measures the wait of the row before it, and its seventh
    // change leaves the circle green.
    for (const auto& [condition, interval] : {std::pair{100, 400ms},
                                              {50, 900ms},
                                              {0, 1400ms},
                                              {-20, 1600ms},
                                              {140, 1ms},
                                              {std::numeric_limits<int>::min(), 65'535ms},
                                              {100, 400ms}}) {
        marker.let(Damage, condition);
        EXPECT_EQ(timeToBlink(), std::exchange(expected, interval));
    }
    EXPECT_EQ(marker.appearance().circle, green);
}

}  // namespace
}  // namespace component
