// Overland flow from surface detention, HSPF's method with RTOPFG = 0, shared by the pervious
// (PWATER) and impervious (IWATER) land-segment engines.
//
// Turbulent overland flow by the Chezy-Manning equation with an empirical relation between
// outflow depth and detention storage, written for the detention SURSNW left at the end of the
// step (found implicitly):
//   SURO = h * SRC * (FACT * SURSNW)^1.667,   SURSNW = PSUR - SURO,
//   FACT = 1 + 0.6 (SURSNW/SURSE)^3   while the supply rises and SURSNW <= SURSE,
//   FACT = 1.6                        otherwise (at equilibrium or receding),
// with PSUR the water on the plane this step (start detention plus supply), SSUPR =
// (PSUR - SURS) / h the supply rate (in/hr), SURSE = DEC * SSUPR^0.6 the equilibrium detention
// for it (0 when SSUPR <= 0), DEC = 0.00982 (NSUR LSUR / sqrt(SLSUR))^0.6 and
// SRC = 1020 sqrt(SLSUR) / (NSUR LSUR) (inches, hours, feet). SURO is found by Newton's method
// from SURO = 0, stopping when an iterate changes by less than 1 % of itself; an iterate below
// 1e-10 inch holds SURO at 0. What stays is the new detention SURS.
#pragma once

namespace rainmere::overlandflow {

struct SurfaceRoutingConstants {
    double DEC = 0;  // equilibrium-detention coefficient
    double SRC = 0;  // surface-runoff coefficient (per hour)
};

// DEC and SRC of a surface. A slope not above 0 gives SRC = 0 (nothing flows off); a zero
// roughness length product gives an infinite SRC (everything flows off in the step).
SurfaceRoutingConstants SurfaceRouting(double nsur, double lsur, double slsur);

// Surface outflow (inches over the step) of a potential surface detention psur (start detention
// plus the step's supply) over a step of `hours`, with detention surs at the start of the step.
// A psur of at most 0.0002 inch is too little to route: all of it runs off.
double SurfaceOutflow(double psur, double surs, double hours, const SurfaceRoutingConstants& c);
// The same for a surface of roughness nsur, length lsur and slope slsur, computing only the
// constants the step needs (none for a psur of at most 0.0002 inch, no DEC while receding).
double SurfaceOutflow(double psur, double surs, double hours, double nsur, double lsur, double slsur);

// The routing step both engines take: the potential surface detention psur of the step, with
// detention surs at its start, over a surface of roughness nsur, length lsur and slope slsur.
// Returns the surface outflow and leaves what stays in surs (0 when psur is not above 0).
// Inline: most steps have nothing to route and should cost no call.
inline double RouteSurface(double psur, double& surs, double hours, double nsur, double lsur, double slsur)
{
    if (!(psur > 0)) {
        surs = 0;
        return 0;
    }
    const double outflow = SurfaceOutflow(psur, surs, hours, nsur, lsur, slsur);
    surs = psur - outflow;
    return outflow;
}

}  // namespace rainmere::overlandflow
