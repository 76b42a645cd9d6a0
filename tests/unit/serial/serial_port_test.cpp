#include "core/serial/serial_port.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/serial/hand_over.h"
#include "core/serial/serial_errors.h"
#include "support/fake_serial_device.h"

namespace kronvik {
namespace {

// The test thread is the interface thread: it serves the hand-overs itself.
class ComPortTest : public testing::Test {
 protected:
  ComPortTest() {
    auto device = std::make_unique<FakeSerialDevice>();
    m_device = device.get();
    m_port = std::make_unique<SerialPort>(std::move(device), m_hand_over);
  }

  // Waits until the event thread has handed an event over.
  void WaitUntilPending() {
    while (!m_hand_over.Pending()) std::this_thread::yield();
  }

  void ServeUntilCalls(size_t count) {
    m_hand_over.ServeUntil([&] { return m_calls.size() >= count; });
  }

  // Every handler records its name and checks that it runs on the interface thread.
  void RecordAllHandlers() {
    auto record = [this](const char* name) {
      return [this, name](SerialPort& sender) {
        EXPECT_EQ(&sender, m_port.get());
        EXPECT_EQ(std::this_thread::get_id(), m_interface_thread);
        m_calls.push_back(name);
      };
    };
    m_port->on_rx_char = [this](SerialPort&, int in_que) {
      m_calls.push_back("RxChar " + std::to_string(in_que));
    };
    m_port->on_tx_empty = record("TxEmpty");
    m_port->on_break = record("Break");
    m_port->on_ring = record("Ring");
    m_port->on_cts = record("CTS");
    m_port->on_dsr = record("DSR");
    m_port->on_rx_flag = record("RxFlag");
    m_port->on_rlsd = record("RLSD");
    m_port->on_error = record("Error");
    m_port->on_open = record("Open");
    m_port->on_close = record("Close");
  }

  HandOver m_hand_over{[] {}};
  std::vector<std::string> m_calls;  // outlives the port: its destruction raises on_close
  std::thread::id m_interface_thread = std::this_thread::get_id();
  FakeSerialDevice* m_device = nullptr;
  std::unique_ptr<SerialPort> m_port;
};

TEST_F(ComPortTest, DispatchesOneMaskInTheFixedOrder) {
  RecordAllHandlers();
  m_port->Open();
  m_device->SetInputQueueCount(7);
  m_device->RaiseEvents(kEvRxChar | kEvRxFlag | kEvTxEmpty | kEvCts | kEvDsr | kEvRlsd | kEvBreak |
                        kEvErr | kEvRing);
  ServeUntilCalls(10);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"Open", "RxChar 7", "TxEmpty", "Break", "Ring",
                                               "CTS", "DSR", "RxFlag", "RLSD", "Error"}));

  // A simultaneous CTS and DSR change, as modem lines report it.
  m_calls.clear();
  m_device->SetModemStatus(kMsCtsOn | kMsDsrOn);
  ServeUntilCalls(2);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"CTS", "DSR"}));
  EXPECT_EQ(m_port->ModemStatus(), kMsCtsOn | kMsDsrOn);
}

TEST_F(ComPortTest, DeliversOnlyTheWatchedEvents) {
  RecordAllHandlers();
  m_port->SetEvents({SerialEvent::kDsr, SerialEvent::kRing});
  m_port->Open();
  m_device->RaiseEvents(kEvCts | kEvDsr | kEvRing | kEvRlsd | kEvRxChar);
  ServeUntilCalls(3);
  EXPECT_EQ(m_calls, (std::vector<std::string>{"Open", "Ring", "DSR"}));
}

TEST_F(ComPortTest, EventsCarryTheClockCountOfTheMomentTheirWaitReturned) {
  std::vector<std::optional<int64_t>> stamps;
  m_port->on_dsr = [&](SerialPort& sender) { stamps.push_back(sender.EventStamp()); };
  m_port->Open();
  m_device->SetModemStatus(kMsDsrOn);
  WaitUntilPending();
  m_hand_over.ServePending();  // no event clock: unstamped

  std::atomic<int64_t> clock = 111;
  m_port->SetEventClock(
      {[](void* count) { return static_cast<std::atomic<int64_t>*>(count)->load(); }, &clock});
  m_port->Open();
  m_device->SetModemStatus(0);
  WaitUntilPending();
  clock = 222;  // the interface thread gets round to the event later
  m_hand_over.ServePending();
  m_port->Close();  // the event thread reads the clock until it stops; the clock lives in this body
  EXPECT_EQ(stamps, (std::vector<std::optional<int64_t>>{std::nullopt, 111}));
}

TEST_F(ComPortTest, OpenCloseAndReopenRaiseTheirEvents) {
  RecordAllHandlers();
  m_port->Close();  // closed: nothing happens
  EXPECT_TRUE(m_calls.empty());

  m_port->Open();
  EXPECT_TRUE(m_port->Connected());
  EXPECT_TRUE(m_device->IsOpen());
  m_port->Open();  // reopening closes first
  EXPECT_EQ(m_calls, (std::vector<std::string>{"Open", "Close", "Open"}));

  m_calls.clear();
  m_port->Close();
  m_port->Close();
  EXPECT_EQ(m_calls, (std::vector<std::string>{"Close"}));
  EXPECT_FALSE(m_port->Connected());
  EXPECT_FALSE(m_device->IsOpen());
  // The event thread purged the receive side on its way out, once per opening.
  EXPECT_EQ(m_device->PurgeCount(), 2);
  EXPECT_EQ(m_port->ModemStatus(), 0u);
}

TEST_F(ComPortTest, FailuresRaiseTheirMessagesAndLeaveThePortClosed) {
  struct Row {
    int open_error;
    int configure_error;
    const char* message;
  };
  const Row rows[] = {
      {ENOENT, 0, "Unable to open com port: 2"},
      {EBUSY, 0, "Unable to open com port: 16"},
      {0, EINVAL, "Unable to set com state: 22"},
  };
  RecordAllHandlers();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    m_port->Open();
    m_calls.clear();
    m_device->FailOpen(row.open_error);
    m_device->FailConfigure(row.configure_error);
    try {
      m_port->Open();
      ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), std::string(row.message));
      EXPECT_EQ(row.open_error != 0, dynamic_cast<const SerialOpenError*>(&error) != nullptr);
      EXPECT_EQ(row.configure_error != 0, dynamic_cast<const SerialSetupError*>(&error) != nullptr);
    }
    // The port that was open is closed; a device refusing its settings is released at once.
    EXPECT_EQ(m_calls, std::vector<std::string>{"Close"});
    EXPECT_FALSE(m_port->Connected());
    EXPECT_FALSE(m_device->IsOpen());
    m_device->FailOpen(0);
    m_device->FailConfigure(0);
  }
}

TEST_F(ComPortTest, OpensComNumberWithTheLineSettings) {
  // The constructor's values.
  m_port->Open();
  EXPECT_EQ(m_device->OpenedName(), "COM1");
  EXPECT_EQ(m_device->Settings(), LineSettings{});

  // The main window's instance on port 12.
  m_port->SetPort(12);
  m_port->SetDataBits(5);
  m_port->SetWriteBufferSize(64);
  m_port->SetReadBufferSize(64);
  m_port->Open();
  EXPECT_EQ(m_device->OpenedName(), "COM12");
  EXPECT_EQ(m_device->Settings(),
            (LineSettings{.data_bits = 5, .read_buffer_size = 64, .write_buffer_size = 64}));

  struct Row {
    BaudRate rate;
    int expected;
  };
  const Row rows[] = {{BaudRate::k110, 110},       {BaudRate::k14400, 14400},
                      {BaudRate::k56000, 56000},   {BaudRate::k76500, 57600},
                      {BaudRate::k256000, 256000}, {BaudRate::kCustom, 28800}};
  for (const Row& row : rows) {
    m_port->SetBaudRate(row.rate);
    m_port->Open();
    EXPECT_EQ(m_device->Settings().baud_rate, row.expected);
  }
  m_port->SetCustomBaudRate(31250);
  m_port->Open();
  EXPECT_EQ(m_device->Settings().baud_rate, 31250);
}

TEST_F(ComPortTest, DataBitsAreClampedToFiveToEight) {
  const std::pair<uint8_t, uint8_t> rows[] = {{4, 5}, {0, 5}, {5, 5},  {7, 7},
                                              {8, 8}, {9, 8}, {255, 8}};
  for (const auto& [written, stored] : rows) {
    m_port->SetDataBits(written);
    EXPECT_EQ(m_port->DataBits(), stored) << int{written};
  }
}

TEST_F(ComPortTest, HandlerMayCloseItsOwnPort) {
  RecordAllHandlers();
  m_port->on_cts = [this](SerialPort& sender) {
    m_calls.push_back("CTS");
    sender.Close();
  };
  m_port->Open();
  m_device->SetModemStatus(kMsCtsOn | kMsDsrOn);
  ServeUntilCalls(3);
  // The close ran inside the dispatch without waiting for itself; DSR of that mask was dropped.
  EXPECT_EQ(m_calls, (std::vector<std::string>{"Open", "CTS", "Close"}));
  EXPECT_FALSE(m_device->IsOpen());
  m_port->Open();
  m_device->SetModemStatus(kMsCtsOn);  // DSR goes off
  ServeUntilCalls(5);
  EXPECT_EQ(m_calls.back(), "DSR");
}

TEST_F(ComPortTest, HandlerFailingWhileCloseServesItDoesNotKeepThePortOpen) {
  RecordAllHandlers();
  // Reopening from a handler served by Close fails: the device is still being released.
  m_port->on_dsr = [](SerialPort& sender) { sender.Open(); };
  m_port->Open();
  m_device->SetModemStatus(kMsDsrOn);
  WaitUntilPending();
  try {
    m_port->Close();
    ADD_FAILURE() << "no exception";
  } catch (const SerialOpenError& error) {
    EXPECT_STREQ(error.what(), "Unable to open com port: 16");
  }
  EXPECT_EQ(m_calls, (std::vector<std::string>{"Open", "Close"}));
  EXPECT_FALSE(m_port->Connected());
  EXPECT_FALSE(m_device->IsOpen());
  m_port->Open();
  EXPECT_TRUE(m_device->IsOpen());
}

TEST_F(ComPortTest, ManyDsrChangesWithABusyInterfaceThreadAndClosesInTheMiddle) {
  constexpr int kToggles = 10000;
  constexpr int kDispatchesPerOpening = 50;
  std::atomic<int> toggled = 0;
  std::atomic<bool> stop = false;
  int dispatched = 0;
  bool in_dispatch = false;
  bool overlapped = false;
  bool waited_during_dispatch = false;
  bool foreign_thread = false;
  bool while_closed = false;
  m_port->SetEvents({SerialEvent::kDsr});
  m_port->on_dsr = [&](SerialPort& sender) {
    overlapped = overlapped || in_dispatch;
    in_dispatch = true;
    // The event thread stays blocked in the hand-over until the handler returns.
    waited_during_dispatch = waited_during_dispatch || m_device->Waiting();
    foreign_thread = foreign_thread || std::this_thread::get_id() != m_interface_thread;
    while_closed = while_closed || !sender.Connected();
    ++dispatched;
    volatile int work = 0;  // keeps the interface thread busy
    for (int i = 0; i < 2000; ++i) work = work + i;
    in_dispatch = false;
  };

  m_port->Open();
  // Toggles on until told to stop, so every Close below falls among the changes.
  std::thread toggler([&] {
    for (int i = 1; !stop; ++i) {
      m_device->SetModemStatus(i % 2 == 1 ? kMsDsrOn : 0);
      toggled = i;
      if (i == kToggles) m_hand_over.Notify();
    }
  });
  for (int opening = 0; opening < 3; ++opening) {
    const int before = dispatched;
    m_hand_over.ServeUntil([&] { return dispatched >= before + kDispatchesPerOpening; });
    m_port->Close();
    m_port->Open();
  }
  m_hand_over.ServeUntil([&] { return toggled >= kToggles; });
  stop = true;
  toggler.join();
  m_port->Close();

  EXPECT_LE(dispatched, toggled);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(waited_during_dispatch);
  EXPECT_FALSE(foreign_thread);
  EXPECT_FALSE(while_closed);
}

}  // namespace
}  // namespace kronvik
