// All that a router needs to know of a road ("RA") or of a shortcut ("SC_RA"), whatever the
// encoding. Up links lead to the shortcut above an edge, down links to the edges below a shortcut.
#pragma once

#include <cstdint>

#include "common/attr/road/connectivity_attr_value.h"

struct BinPoint;

class RouteAttrsValue : public ConnectivityAttrValue {
 public:
  static constexpr char kTypeName[] = "RouteAttrs";
  const char* TypeName() const override { return kTypeName; }

  virtual int GetRoadType() const = 0;
  virtual int GetFunctionClass() const = 0;
  virtual int GetSpeedCategory() const = 0;
  virtual int GetSpeed() const = 0;
  virtual int GetSubRoadType() const = 0;
  // An angle in degrees.
  virtual int GetTurnCost(bool bEnd) const = 0;

  virtual uint32_t GetLength() const = 0;
  virtual uint32_t GetDownLinkCount() const = 0;
  virtual uint32_t GetHighwayLength() const = 0;
  virtual uint32_t GetBridgeLength() const = 0;
  virtual uint32_t GetTunnelLength() const = 0;

  // The unset point when it is not known.
  virtual void GetEndPoint(BinPoint& point, bool bEnd) const = 0;

  virtual bool IsToll() const = 0;
  virtual bool IsFerry() const = 0;
  virtual bool IsHov() const = 0;
  virtual bool IsUnpavedRoad() const = 0;

  // The first edge below a shortcut.
  virtual bool GetDownLink(DirectedEdgeId& edge) const = 0;
  virtual bool GetUpLink(DirectedEdgeId& edge, bool bForward) const = 0;
  // Gives the status of the UpLink; 0 when there is none.
  virtual int GetUpLink(FeatureId& id) const = 0;

  virtual int GetDriveSideFlag() const = 0;
};
